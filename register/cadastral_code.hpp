// Cadastral code: the letter and number that name a municipality or a
// foreign state in a fiscal code, with its text "A123" and its key.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "file_bytes.hpp"

// One cadastral code. The readers make only codes of a letter A to Z and a
// number 0 to 999; any other pair may be asked about, and has no key.
struct CadastralCode {
    char letter;  // the cadastral letter, A to Z
    int number;   // the cadastral number, 0 to 999
};

constexpr bool operator==(CadastralCode a, CadastralCode b)
{
    return a.letter == b.letter && a.number == b.number;
}

// The number of keys: every letter A to Z with every number 0 to 999.
constexpr int code_key_count = 26 * 1000;

// The key of a code, which orders the codes and indexes them:
// (letter - 'A') * 1000 + number, or -1 for any other code.
constexpr int code_key(CadastralCode code)
{
    if (!is_capital(code.letter) || code.number < 0 || code.number > 999)
        return -1;
    return (code.letter - 'A') * 1000 + code.number;
}

// The code's text, its letter and three digits ("A123") and a NUL; for a
// code without a key, the letter and the number's last three digits.
constexpr std::array<char, 5> code_text(CadastralCode code)
{
    const int number = code.number < 0 ? -(code.number % 1000) : code.number % 1000;
    return {code.letter, static_cast<char>('0' + number / 100), static_cast<char>('0' + number / 10 % 10),
            static_cast<char>('0' + number % 10), '\0'};
}

// The code that `text` writes when it is a code's text, a capital and three
// digits and nothing more; none otherwise.
inline std::optional<CadastralCode> read_cadastral_code(std::string_view text)
{
    if (text.size() != 4 || !is_capital(text[0]))
        return std::nullopt;
    const std::optional<int> number = read_digits(text.data() + 1, 3);
    if (!number)
        return std::nullopt;
    return CadastralCode{text[0], *number};
}
