#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "spans/code_suffix.h"
#include "text/singular_form.h"

namespace korrimel::catalog {
namespace {

TEST(SingularForm, SuffixRules) {
  struct Case {
    std::string_view word;
    std::optional<std::string> singular;
  };
  const Case cases[] = {
      {"cities", "city"},
      {"ies", "y"},
      {"boxes", "box"},
      {"buses", "bus"},
      {"ashes", "ash"},
      {"codes", "code"},
      {"axes", "axe"},
      {"orders", "order"},
      {"quizzes", "quizz"},
      // No singular: too short, protected endings, white space, nothing to cut.
      {"", std::nullopt},
      {"s", std::nullopt},
      {"gas", std::nullopt},
      {"ids", std::nullopt},
      {"bus", std::nullopt},
      {"class", std::nullopt},
      {"analysis", std::nullopt},
      {"sku", std::nullopt},
      {"two words", std::nullopt},
      {"order\u00a0s", std::nullopt},
      // Characters, not bytes, count towards the three left over.
      {"\u00e9es", std::nullopt},
      {"caf\u00e9s", "caf\u00e9"},
  };
  for (const Case& c : cases) EXPECT_EQ(singular_form(c.word), c.singular) << c.word;
}

TEST(NumericCode, ThreeOrMoreAsciiDigitsOnly) {
  for (std::string_view yes : {"123", "0042", "000", "12345678901234567890"})
    EXPECT_TRUE(is_numeric_code(yes)) << yes;
  for (std::string_view no : {"", "12", "12a", "1 234", " 123", "\u0661\u0662\u0663", "-123"})
    EXPECT_FALSE(is_numeric_code(no)) << no;
}

TEST(CodeSuffixContext, WindowAroundEachOccurrence) {
  struct Case {
    std::string_view text, code;
    std::vector<std::string> context;
  };
  const Case cases[] = {
      {"sku 12345", "12345", {"sku"}},
      {"get the sku 12345 from me", "12345", {"sku"}},
      {"Order Number 12345", "12345", {"order", "number"}},
      // Five words before and three after, no further.
      {"w1 w2 w3 w4 w5 w6 123 a1 a2 a3 a4",
       "123",
       {"w2", "w3", "w4", "w5", "w6", "a1", "a2", "a3"}},
      // Two occurrences: both windows, each word once; close ones see each other.
      {"sku 123 code 123 sku", "123", {"sku", "code", "123"}},
      {"item 123 x y z w v u t 123 tail",
       "123",
       {"item", "x", "y", "z", "w", "v", "u", "t", "tail"}},
      // The code inside a longer word is no occurrence; a code that is no number gives nothing.
      {"sku a12345", "12345", {}},
      {"sku 12", "12", {}},
      {"sku ab123", "ab123", {}},
      {"12345", "12345", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(code_suffix_context(c.text, c.code), c.context) << c.text;
}

TEST(CodeSuffixScore, BonusFromShapeAnchorAndContext) {
  const std::vector<std::string> products{"products"}, orders{"orders"}, accounts{"accounts"};
  const std::vector<std::string> sku{"sku"}, order_number{"order", "number"}, account{"account"};
  const std::vector<std::string> none;
  struct Case {
    std::string_view code, value;
    std::vector<std::string> table_words;
    std::string_view field_key;
    std::vector<std::string> field_words;
    std::vector<std::string_view> context;
    std::optional<double> bonus;
  };
  const Case cases[] = {
      // A ticker word naming the one-word field: 4, plus 1 when it names the table too.
      {"12345", "SKU-12345", products, "sku", sku, {"sku"}, 4.0},
      {"12345", "SKU-12345", {"sku", "list"}, "sku", sku, {"sku"}, 5.0},
      // 'skus' ends in "us": it has no singular, so it does not name the sku field.
      {"12345", "SKU-12345", {"skus"}, "sku", sku, {"skus"}, 2.0},
      // A field word, a table word through its singular and a code word: 3 + 1.
      {"12345", "ORD-12345", orders, "order_number", order_number, {"order", "number"}, 4.0},
      {"12345", "ORD-12345", {"sales"}, "order_number", order_number, {"order", "number"}, 3.0},
      // A field hit without a kind word gives nothing.
      {"12345", "ORD-12345", orders, "order_number", order_number, {"order"}, std::nullopt},
      // No field hit: a kind word and a table word give 2, either alone nothing.
      {"1234", "ACCT-001234", accounts, "holder", {"holder"}, {"account", "id"}, 2.0},
      {"1234", "ACCT-001234", accounts, "holder", {"holder"}, {"id"}, std::nullopt},
      {"1234", "ACCT-001234", accounts, "holder", {"holder"}, {"account"}, std::nullopt},
      // A code word never makes a field hit, even when the field is named by it.
      {"1234", "ID-1234", {"people"}, "id", {"id"}, {"id"}, std::nullopt},
      // The one-word field name meets a ticker word through the singular.
      {"1234", "T-1234", {"stocks"}, "ticker", {"ticker"}, {"tickers"}, 4.0},
      // Anchors: canonical digits for codes of four or more characters only.
      {"1234", "ACCT-001234", accounts, "acct", {"acct"}, {"acct"}, 4.0},
      {"123", "ACCT-0123", accounts, "acct", {"acct"}, {"acct"}, std::nullopt},
      {"123", "ACCT-123", accounts, "acct", {"acct"}, {"acct"}, 4.0},
      {"0123", "ACCT-123", accounts, "acct", {"acct"}, {"acct"}, std::nullopt},  // '123' is short
      {"12345", "SKU-123456", products, "sku", sku, {"sku"}, std::nullopt},
      // Only the code's last number is its suffix: a year inside an invoice code is not.
      {"2023",
       "INV-2023-2994",
       {"invoices"},
       "invoice_code",
       {"invoice", "code"},
       {"invoice", "number"},
       std::nullopt},
      {"2994",
       "INV-2023-2994",
       {"invoices"},
       "invoice_code",
       {"invoice", "code"},
       {"invoice", "number"},
       4.0},
      {"12345", "SKU-12345-B", products, "sku", sku, {"sku"}, 4.0},
      {"0042", "SKU-0042-0007", products, "sku", sku, {"sku"}, std::nullopt},
      // Shape: a hyphen, a letter and a digit are all needed.
      {"12345", "SKU12345", products, "sku", sku, {"sku"}, std::nullopt},
      {"456", "123-456", products, "sku", sku, {"sku"}, std::nullopt},
      {"12345", "SKU-ABCDE 12345", products, "sku", sku, {"sku"}, 4.0},
      // Nothing in the context.
      {"12345", "SKU-12345", products, "sku", sku, {}, std::nullopt},
      // A field name of several words is no ticker target on its own.
      {"12345", "SKU-12345", products, "sku code", {"code"}, {"sku"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const CodeSuffixFieldNames names{c.table_words, c.field_key, c.field_words};
    EXPECT_EQ(code_suffix_score(c.code, c.value, core::fold(c.value), names, c.context), c.bonus)
        << c.code << " " << c.value << " " << c.field_key;
  }
}

}  // namespace
}  // namespace korrimel::catalog
