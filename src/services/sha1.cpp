/*
 * Puts status codes around a digest: reset, then input in pieces, then the result. An input after
 * the result marks the context, and later results return that error until a reset.
 */
#include "services/sha1.h"

int SHA1Reset(SHA1Context* context) {
  if (!context) return shaNull;
  *context = SHA1Context();
  return shaSuccess;
}

int SHA1Input(SHA1Context* context, const void* bytes, std::size_t length) {
  // Length 0 succeeds before the pointers are looked at, so both may be null then.
  if (length == 0) return shaSuccess;
  if (!context || !bytes) return shaNull;
  if (context->computed) context->corrupted = shaStateError;
  if (context->corrupted == shaSuccess) context->digest.update({static_cast<const char*>(bytes), length});
  return context->corrupted;
}

int SHA1Result(SHA1Context* context, std::string& text) {
  if (!context) return shaNull;
  if (context->corrupted != shaSuccess) return context->corrupted;
  context->computed = true;
  text += context->digest.hex();
  return shaSuccess;
}
