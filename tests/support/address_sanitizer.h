// KERBONIX_ADDRESS_SANITIZER is 1 in a build with AddressSanitizer (gcc or clang), else 0:
// such a build has its own allocator and reserves terabytes of address space.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KERBONIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KERBONIX_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef KERBONIX_ADDRESS_SANITIZER
#define KERBONIX_ADDRESS_SANITIZER 0
#endif
