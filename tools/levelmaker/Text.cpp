/*
 * Handles UTF-8 text byte by byte. Letters are told from continuation bytes by their top two bits,
 * and case is changed through parallel alphabets, with one byte to a Latin letter and two to a
 * Cyrillic one. A mapped letter keeps its width, so positions stay valid while Lowered walks the
 * text.
 */
#include "Text.h"

#include <algorithm>

namespace levelmaker {

namespace {

// Both alphabets of a pair must list their letters in the same order, because a byte offset found
// in one is used in the other.
constexpr std::string_view UpperLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view LowerLatin = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view UpperCyrillic = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::string_view LowerCyrillic = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

bool StartsLetter(char byte)
{
    // A continuation byte has the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void MapLetter(std::string& text, size_t at, size_t width, std::string_view from, std::string_view to)
{
    if (at + width > text.size() || !StartsLetter(text[at]))
        return;
    if (const size_t found = from.find(std::string_view(text).substr(at, width)); found != std::string_view::npos)
        text.replace(at, width, to.substr(found, width));
}

}

std::string Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    int depth = 0;
    // Goes one past the end so that the last piece is stored too. Split at ';', "a; {x;y} ;; b"
    // gives "a", "{x;y}" and "b".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] == separator && depth == 0)) {
            if (auto piece = Trim(text.substr(start, i - start)); !piece.empty())
                pieces.push_back(std::move(piece));
            start = i + 1;
        } else {
            depth += (text[i] == '{') - (text[i] == '}');
        }
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text.append(i == 0 ? "" : separator).append(pieces[i]);
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

int LetterCount(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, StartsLetter));
}

std::string Lowered(std::string text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        MapLetter(text, i, 1, UpperLatin, LowerLatin);
        MapLetter(text, i, 2, UpperCyrillic, LowerCyrillic);
    }
    return text;
}

std::string Capitalised(std::string text)
{
    MapLetter(text, 0, 1, LowerLatin, UpperLatin);
    MapLetter(text, 0, 2, LowerCyrillic, UpperCyrillic);
    return text;
}

}
