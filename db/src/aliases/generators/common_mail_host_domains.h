// Domains whose addresses and pages say nothing about the entity that uses them: webmail
// providers, documentation examples, the local host name, hosts of code pages, blogs, sites and
// shops, and social networks. A domain equal to one of them, or under one of them after a dot,
// is never offered as an alias.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 25> COMMON_MAIL_HOST_DOMAINS = {
    // Webmail.
    "gmail.com",
    "googlemail.com",
    "yahoo.com",
    "hotmail.com",
    "outlook.com",
    "live.com",
    "aol.com",
    "icloud.com",
    "protonmail.com",
    "gmx.com",
    // Documentation examples and the local host.
    "example.com",
    "example.org",
    "example.net",
    "localhost.localdomain",
    // Code pages, blogs, site builders and shops.
    "github.io",
    "gitlab.io",
    "blogspot.com",
    "wordpress.com",
    "wixsite.com",
    "myshopify.com",
    // Social networks.
    "facebook.com",
    "twitter.com",
    "linkedin.com",
    "instagram.com",
    "youtube.com",
};

}  // namespace korrimel::catalog
