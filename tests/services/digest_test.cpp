/*
 * Checks the MD5 and SHA-1 code against known digests and pins down which order of feeding,
 * finishing and resetting each accepts.
 */
#include <gtest/gtest.h>

#include "services/md5.h"
#include "services/sha1.h"

namespace {

TEST(Md5, GivesTheDigestsOfTheRfc) {
  EXPECT_EQ(zelvo::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(zelvo::md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5, CanBeFedInPiecesAndHasNoDigestUntilFinalized) {
  zelvo::MD5 digest;
  for (const char letter : {'a', 'b', 'c'}) digest.update(&letter, 1);
  EXPECT_EQ(digest.hexdigest(), "");
  // The second finalize changes nothing.
  EXPECT_EQ(digest.finalize().finalize().hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Sha1, AppendsItsResultAndRefusesInputAfterIt) {
  const std::string abc = "a9993e364706816aba3e25717850c26c9cd0d89d";
  SHA1Context context;
  // The leading mark shows that results are appended and do not replace the text.
  std::string text = ">";
  EXPECT_EQ(SHA1Input(&context, "abc", 3), shaSuccess);
  EXPECT_EQ(SHA1Result(&context, text), shaSuccess);
  EXPECT_EQ(SHA1Result(&context, text), shaSuccess);
  EXPECT_EQ(text, ">" + abc + abc);

  EXPECT_EQ(SHA1Input(&context, "d", 1), shaStateError);
  // Refused input spoils the context, so even the result fails until a reset. The null input below
  // does no such harm.
  EXPECT_EQ(SHA1Result(&context, text), shaStateError);
  EXPECT_EQ(SHA1Reset(&context), shaSuccess);
  EXPECT_EQ(SHA1Input(&context, nullptr, 1), shaNull);
  EXPECT_EQ(SHA1Input(&context, "d", 1), shaSuccess);
}

}  // namespace
