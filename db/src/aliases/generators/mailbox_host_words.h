// Folded texts that name a mailbox, a host or a generic page rather than an entity ("www",
// "support", "no reply"); a web domain whose name label is one of them says nothing about whom
// it belongs to. Compared with whole folded texts.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 31> MAILBOX_HOST_WORDS = {
    "www",      "web",      "app",           "api",     "site",    "mail",     "smtp",
    "imap",     "info",     "help",          "apps",    "home",    "email",    "sales",
    "admin",    "login",    "domain",        "office",  "portal",  "secure",   "website",
    "contact",  "support",  "service",       "account", "noreply", "contacts", "services",
    "accounts", "no reply", "administrator",
};

}  // namespace korrimel::catalog
