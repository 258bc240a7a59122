/*
 * Checks the Base64, AES-CBC and digest helpers against published vectors, by round trips and with
 * bad input. Piecewise encoding and ciphering are held to the output of the one-call forms, so
 * either way of calling may replace the other. Failures are told apart by exception type:
 * invalid_argument for a malformed Base64 text, key or vector, runtime_error for data that does
 * not decrypt.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "src/foundation/save/crypto/AesCipher.h"
#include "src/foundation/save/crypto/Base64.h"
#include "src/foundation/save/crypto/MessageDigest.h"

namespace brenloch {
namespace {

// Turns two hex digits into one byte, so the text needs an even number of digits; stoi throws when
// a pair does not start with a number.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
    EXPECT_EQ(Base64::Encode(""), "");
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64::Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64::Decode("Zg=="), "f");
    EXPECT_EQ(Base64::Decode("Zm8="), "fo");
    // The length is given because the text begins with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(Base64::Decode(Base64::Encode(std::string("\0\xff\x10", 3))), std::string("\0\xff\x10", 3));
    // These bytes split into the six-bit values 62, 63, 62, 63, the two characters of the alphabet
    // that are neither letters nor digits.
    EXPECT_EQ(Base64::Encode("\xfb\xff\xbf"), "+/+/");
}

TEST(Base64Test, EveryByteValueAtEveryPlaceOfAGroupDecodesBack) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    // Dropping 0, 1 or 2 leading bytes moves each value to another place in its group of three.
    // The lengths 256, 255 and 254 also cover two, no and one padding character.
    for (std::size_t cut = 0; cut < 3; ++cut) {
        const std::string part = bytes.substr(cut);
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << "from byte " << cut;
    }
}

TEST(Base64Test, PiecesOfWholeGroupsEncodeToTheTextOfTheWhole) {
    std::string bytes;
    for (int value = 0; value < 100; ++value) {
        bytes.push_back(static_cast<char>(value * 37));
    }
    // Each cut is a multiple of three, so the first piece ends on a whole group and writes no
    // padding into the middle of the text. The last cut leaves a single byte for the second call.
    for (const std::size_t cut : {0u, 3u, 6u, 9u, 48u, 99u}) {
        std::string text(Base64::EncodedSize(bytes.size()), '?');
        char* end = Base64::EncodeTo(std::string_view(bytes).substr(0, cut), text.data());
        // EncodeTo returns the end of what it wrote, which is where the next piece has to start.
        end = Base64::EncodeTo(std::string_view(bytes).substr(cut), end);
        EXPECT_EQ(end, text.data() + text.size()) << "cut at " << cut;
        EXPECT_EQ(text, Base64::Encode(bytes)) << "cut at " << cut;
    }
}

TEST(Base64Test, RejectsTextThatIsNotBase64) {
    // Wrong lengths, characters outside the alphabet, and padding placed before a letter or digit.
    for (const char* text : {"Zg=", "Z g==", "Zm9v!mFy", "{\"id\":1}", "=Zm8", "Zm=v"}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }
}

TEST(AesCipherTest, MatchesTheStandardCbcVectorAndPadsAFullBlock) {
    // NIST SP 800-38A F.2.1, first block, followed by one block of PKCS#7 padding.
    const AesCipher cipher(FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                           FromHex("000102030405060708090a0b0c0d0e0f"));
    const std::string encrypted = cipher.Encrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_EQ(encrypted.size(), 32u);
    EXPECT_EQ(encrypted.substr(0, 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(cipher.Decrypt(encrypted), FromHex("6bc1bee22e409f96e93d7e117393172a"));
}

TEST(AesCipherTest, KeySizeFollowsTheKeyAndBadInputIsAnError) {
    // 16, 24 and 32 bytes are the three AES key sizes; the vector stays at one block of 16
    // whichever is used.
    for (const std::string& key : {std::string(16, 'k'), std::string(24, 'k'), std::string(32, 'k')}) {
        const AesCipher cipher(key, std::string(16, 'i'));
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("hello")), "hello");
    }
    EXPECT_THROW(AesCipher(std::string(20, 'k'), std::string(16, 'i')), std::invalid_argument);
    EXPECT_THROW(AesCipher(std::string(16, 'k'), std::string(15, 'i')), std::invalid_argument);
    const AesCipher cipher(std::string(16, 'k'), std::string(16, 'i'));
    EXPECT_THROW(cipher.Decrypt("short"), std::runtime_error);
    const AesCipher otherKey(std::string(16, 'x'), std::string(16, 'i'));
    // A wrong key shows in the padding of the garbled last block. Garbled bytes can end like valid
    // padding by chance, so changing the keys or the text may change this result.
    EXPECT_THROW(otherKey.Decrypt(cipher.Encrypt("a secret text that spans blocks")), std::runtime_error);
}

TEST(AesCipherTest, APassGivenPiecesGivesTheOutputOfTheWholeText) {
    const AesCipher cipher(std::string(32, 'k'), std::string(16, 'i'));
    const std::string plain = "a text of a few blocks, given to the cipher in pieces of odd sizes";
    for (const bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt ? "encrypt" : "decrypt");
        const std::string input = encrypt ? plain : cipher.Encrypt(plain);
        AesCipher::Pass pass(cipher, encrypt);
        // A pass may hold bytes back and write them later, so the buffer gets two blocks to spare
        // and is cut to the written size at the end.
        std::string output(input.size() + 2 * AesCipher::kBlockSize, '\0');
        std::size_t read = 0;
        std::size_t written = 0;
        // The pieces end on and off block boundaries, and the last takes what is left after 48
        // bytes: 18 of the 66 plain bytes, or 32 of the 80 encrypted ones.
        for (const std::size_t size : {16u, 5u, 27u, 100u}) {
            const std::string_view piece = std::string_view(input).substr(read, size);
            written += pass.Update(piece, output.data() + written);
            read += piece.size();
        }
        written += pass.Finish(output.data() + written);
        output.resize(written);
        EXPECT_EQ(output, encrypt ? cipher.Encrypt(plain) : plain);
    }
}

TEST(MessageDigestTest, MatchesKnownDigests) {
    EXPECT_EQ(MessageDigest::Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231 test case 2.
    EXPECT_EQ(MessageDigest::HmacSha256("Jefe", "what do ya want for nothing?"),
              FromHex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    // An empty key and an empty text are valid input, and the digest comes as 32 raw bytes rather
    // than hex.
    EXPECT_EQ(MessageDigest::HmacSha256("", "").size(), 32u);
}

}  // namespace
}  // namespace brenloch
