// Writes texts with small catalogs of ids and names, in the span fuzz target's input form, as a
// starting corpus for it: short ids whose folds differ from their values, a column of ids that
// fold to themselves but one, an integer column, and texts that write them whole, near or not,
// or joined over words that are no part of them.
#include <string>
#include <string_view>
#include <vector>

#include "seed_files.h"

namespace {

// The first byte of a line picks the column: '0' ticket_id, '1' order_no, '2' customer_id (an
// integer column), '3' title (a named column).
std::string input(std::string_view text, const std::vector<std::string>& lines) {
  std::string bytes(text);
  for (const std::string& line : lines) bytes += "\n" + line;
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  SeedFiles seeds;
  if (!seeds.open(argc, argv)) return 2;
  seeds.save(input("where is TCK-387", {"0TCK-387"}));
  seeds.save(input("where is tck 388 and TCK-387?", {"0TCK-387", "0TCK-388", "3Printer jam"}));
  std::vector<std::string> orders;
  for (int i = 0; i < 30; ++i) orders.push_back("1ord" + std::to_string(100000 + i));
  orders.push_back("1ZX-99001");
  seeds.save(input("ship ZX-99001 with ord100004 and ord100099", orders));
  seeds.save(input("customer 100042 ordered SO-2024-0117",
                   {"2100042", "1SO-2024-0117", "0SO-2024-0117", "3Order delay"}));
  seeds.save(input("the printer jam on B.1998.12, ISO 9001 and 7.204.33",
                   {"0B.1998.12", "0ISO9001", "17.204.33", "3Printer jam", "3Login fails"}));
  seeds.save(input("", {"0TCK-1"}));
  seeds.save(input("login fails", {"3Login fails", "3Login"}));
  // Decimals beside numbered names, contractions, and ids joined over words that say what kind
  // of number follows.
  seeds.save(input("Velmor 4.2 or Velmor 4 and $9.99, v 4.2.10 on 04.11.2027",
                   {"3Velmor 4", "3Velmor", "3Harth 2.5", "0VELMOR4"}));
  seeds.save(input("they aren't here, we havent paid and it ain\u2019t Haven's",
                   {"3Aren", "3Haven", "3Ain't Quite Tuesday"}));
  seeds.save(input("billed in oct 2026, a GBP 640 credit, POST /v1/items/77, not 40404",
                   {"0OCT2026", "0GBP640", "0ITEMS77", "0NOT40404"}));
  return seeds.close();
}
