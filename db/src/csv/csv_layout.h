// CsvLayout: how the records of a CSV file are laid out, the same for every pass over it: the byte
// between fields and whether the first record names the columns instead of holding data.
#pragma once

namespace korrimel::catalog {

struct CsvLayout {
  char delimiter = ',';
  bool has_headers = true;
};

}  // namespace korrimel::catalog
