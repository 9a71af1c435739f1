// Writes CSV files as a starting corpus for the CSV fuzz target: each delimiter the sniffer knows,
// quoted fields with doubled quotes and line ends inside, every kind of line end, blank lines, a
// byte-order mark, a record with the wrong field count, bad UTF-8, and a file longer than the
// reader's buffer.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  const std::string directory = argv[1];
  std::string long_file = "id,name,city\n";
  for (int i = 0; i < 600; ++i)
    long_file += std::to_string(i) + ",\"Name " + std::to_string(i) + "\",São Paulo\n";
  const std::vector<std::string> files = {
      "",
      "name\nParis\n",
      "id,name\n1,Paris\n2,Lyon\n",
      "id\tname\n1\tParis\n2\tNew York\n",
      "id|name\n1|Paris\n",
      "id;name;note\n1;Paris;\n2;Lyon;x\n",
      "id,quote\n1,\"He said \"\"hi\"\"\"\n2,\"two\nlines\"\n3,\"a,b\"x\n",
      "a,b\r\n1,2\r\n\r\n3,4\r5,6\n\n",
      "\xEF\xBB\xBFid,name\n1,Zürich\n",
      "a,b\n1,2,3\n4,5\n",
      "a,b\n1,\xFF\xFE\n2,ok\n",
      "\"unclosed,field\n1,2\n",
      "   \n\t\nx,y\n",
      long_file,
  };
  int written = 0;
  for (const std::string& file : files) {
    std::ofstream(directory + "/seed-" + std::to_string(written++), std::ios::binary)
        .write(file.data(), std::streamsize(file.size()));
  }
  std::printf("%d seeds written to %s\n", written, directory.c_str());
  return 0;
}
