// The lengths of the terms of use and the readme: what they are with the usual web and contact
// addresses, and so with the addresses that a build puts in their place.
#pragma once

#include <string>

namespace texts {

constexpr size_t kUsualWebAddress = 28;      // http://www.example.com/voxt/
constexpr size_t kUsualContactAddress = 21;  // voxt.team@example.com

// The terms of use name the web address once.
inline size_t licenceLength(const std::string& web) { return 5525 + web.size() - kUsualWebAddress; }

// The readme names the web address and the contact address once each.
inline size_t readmeLength(const std::string& web, const std::string& contact) {
    return 16133 + web.size() - kUsualWebAddress + contact.size() - kUsualContactAddress;
}

}  // namespace texts
