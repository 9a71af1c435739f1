// Writes inputs as a starting corpus for the kernels' fuzz target: for the metrics, near and far
// pairs of ASCII and wider texts about the 64-scalar block boundaries, transpositions, empty texts
// and bad UTF-8; for the trigrams, queries against a few terms repeated into long posting lists,
// with and without bitmaps.
#include <string>
#include <vector>

#include "seed_files.h"

namespace {

// The control byte (bit 0 trigrams, bit 1 small alphabet, bit 2 bitmaps), the repeat byte, then
// the texts separated by line feeds.
std::string input(char control, char repeats, const std::vector<std::string>& texts) {
  std::string out{control, repeats};
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? "\n" : "") + texts[i];
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  SeedFiles seeds;
  if (!seeds.open(argc, argv)) return 2;
  const std::string block(64, 'x');
  const std::vector<std::string> inputs = {
      input(0, 0, {"kitten", "sitting"}),
      input(0, 0, {"martha", "marhta"}),
      input(0, 0, {"ca", "abc"}),
      input(0, 0, {"", "abc"}),
      input(0, 0, {block, std::string(63, 'x') + "y"}),
      input(0, 0, {block + block + "z", block + "y" + block}),
      input(0, 0, {"S\xC3\xA3o Paulo", "Sao Paulo"}),
      input(0, 0, {"\xE4\xB8\xAD\xE6\x96\x87 abc", "abc \xE4\xB8\xAD"}),
      input(0, 0,
            {"a\xFF\xFE"
             "b",
             "ab"}),
      input(2, 0, {"\x01\x02\x03\x04\x05\x06\x07\x08\x09", "\x02\x01\x03\x05\x04\x06\x08\x07"}),
      input(2, 0, {std::string(70, '\x03'), std::string(69, '\x03') + "\x07"}),
      input(1, 0, {"acme inc", "acme incorporated", "acme", "ACME INC", ""}),
      input(1, 40, {"paris", "paris", "parish", "pairs", "par is", "\xC3\x89tats"}),
      input(5, 47, {"ab", "ab ab", "aaaa", "ba", "abab", "b"}),
      input(7, 47, {"\x01\x02\x01", "\x01\x02", "\x01\x01\x01\x01", "\x02\x01\x02", ""}),
  };
  for (const std::string& bytes : inputs) seeds.save(bytes);
  return seeds.close();
}
