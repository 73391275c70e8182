#pragma once

// Texts this room hands up for a person to read. They stay English here:
// the room has no Qt, so it only marks them, and the room that shows one
// translates it there in the mark's context ("Reason" for why a figure
// shows none, "Card" for a details card's words, "Autostart" for what went
// wrong with the sign-in entry). lupdate reads the mark; the compiler sees
// the bare text. The definition is Qt's own, token for token, so either
// may come first.

#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A message with parts that are no words to translate (a path, an error
// code, the system's own error text): `text` is marked, in English, and
// holds %1, %2... where `arguments` go, in their order.
struct UserMessage {
    const char* text = "";
    std::vector<std::string> arguments;
};

// `pattern` (English or translated, UTF-8) with each %1..%9 replaced by its
// argument in one pass, so that an argument that holds a "%1" of its own
// (a path, a system's error text) stays as it is.
std::string filled_in(std::string_view pattern, const std::vector<std::string>& arguments);

// The message in English, its arguments in their places.
std::string english_text(const UserMessage& message);
