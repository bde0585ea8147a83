#pragma once

#include <cstddef>
#include <string>

#include "services/digest.h"

// SHA-1 behind the reference interface of RFC 3174, with a hexadecimal result.

enum SHA1Code : int { shaSuccess = 0, shaNull = 1, shaStateError = 3 };

struct SHA1Context {
  zelvo::Digest digest{zelvo::Digest::Algorithm::Sha1};
  bool computed = false;
  SHA1Code corrupted = shaSuccess;
};

int SHA1Reset(SHA1Context* context);
// Input after the result was taken corrupts the context.
int SHA1Input(SHA1Context* context, const void* bytes, std::size_t length);
// Appends the 40 digits to `text`.
int SHA1Result(SHA1Context* context, std::string& text);
