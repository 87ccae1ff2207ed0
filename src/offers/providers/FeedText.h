#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace Corvask {

// Decodes what stands between a string's quotes: JSON's escapes, and also \xXX, \a, \e, \v, \cX, octal codes and
// escaped punctuation. A text with a malformed escape is returned unchanged.
std::string DecodeEncodedNonAsciiCharacters(std::string_view text);

// No page of offers needs more. What a longer list holds beyond them is not read, so that a reply of empty entries
// costs neither memory nor frames.
constexpr std::size_t MaxOffersPerFeed = 300;
// The first items of a list, at most MaxOffersPerFeed of them.
std::span<const Json> FirstOffers(const Json& list);

// What a feed writes for people to read, made fit to be shown where it comes in: a title stands on one line, a
// description on lines of its own. No more is kept of either than a row could ever show: a line of the canvas holds
// fewer than 200 letters of the narrowest glyph at a row's least size, and a description's box fewer than ten lines.
constexpr std::size_t TitleLetters = 200, DescriptionLetters = 2'000;
std::string TitleText(std::string_view text);
std::string DescriptionText(std::string_view text);

// Reads a feed's reply as JSON, decoding each string once. An escape that JSON lacks does not cost the whole reply.
Json ParseFeed(std::string_view body);

}
