/*
 * Translates Qt's key events into the engine's key codes and typed text, which travel separately.
 * Press stores the code that it posts under the key's place, and Release looks it up there instead
 * of translating again, so both ends of a keystroke carry the same code.
 */
#include "ui/viewport/KeyForwarder.h"

#include "engine/input/Input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace zavvo {
namespace {

// Qt reports Shift with Tab as Backtab, and does not tell the left Shift, Control or Alt from the
// right one, so either side posts the left code.
constexpr std::pair<Qt::Key, KeyCode> NamedKeys[] = {
    {Qt::Key_Up, KeyCode::UpArrow},          {Qt::Key_Down, KeyCode::DownArrow},
    {Qt::Key_Left, KeyCode::LeftArrow},      {Qt::Key_Right, KeyCode::RightArrow},
    {Qt::Key_Space, KeyCode::Space},         {Qt::Key_Return, KeyCode::Return},
    {Qt::Key_Enter, KeyCode::Return},        {Qt::Key_Backspace, KeyCode::Backspace},
    {Qt::Key_Delete, KeyCode::Delete},       {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Backtab, KeyCode::Tab},         {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Shift, KeyCode::LeftShift},     {Qt::Key_Control, KeyCode::LeftControl},
    {Qt::Key_Alt, KeyCode::LeftAlt},         {Qt::Key_Meta, KeyCode::LeftWindows},
    {Qt::Key_Super_L, KeyCode::LeftWindows}, {Qt::Key_Super_R, KeyCode::RightWindows}};

/// The rows of an American keyboard, each with the X11 and Wayland code of its first key.
constexpr std::pair<unsigned, std::string_view> KeyboardRows[] = {
    {10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

std::optional<KeyCode> LetterOrDigit(int character) {
    // Qt's letter keys have the values of the ASCII capitals, with or without Shift, and the sum
    // needs KeyCode's letters in unbroken order: 'D' gives A + 3.
    if (character >= 'A' && character <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + character - 'A');
    if (character >= '0' && character <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + character - '0');
    return std::nullopt;
}

std::optional<KeyCode> CodeOf(const QKeyEvent& event) {
    for (const auto& [key, code] : NamedKeys) {
        if (key == event.key())
            return code;
    }
    if (const std::optional<KeyCode> code = LetterOrDigit(event.key()))
        return code;
    // Games are steered with W, A, S and D on a Russian keyboard too, and with the digits on a French one.
    for (const auto& [first, row] : KeyboardRows) {
        // The subtraction is unsigned, so a code below the row's first wraps to a huge number and
        // fails the test. Code 25 is 15 past the digits, too far, but 25 - 24 = 1 in the next row
        // gives W.
        if (event.nativeScanCode() - first < row.size())
            return LetterOrDigit(row[event.nativeScanCode() - first]);
    }
    return std::nullopt;
}

unsigned PlaceOf(const QKeyEvent& event) {
    // The scan code is 0 where the platform reports none; the key's value then stands in for the
    // place.
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : static_cast<unsigned>(event.key());
}

void PostKey(KeyCode code, bool down) {
    Input::PostKey(code, down);
    // Games know each of these keys by three names.
    if (code == KeyCode::LeftWindows) {
        Input::PostKey(KeyCode::LeftCommand, down);
        Input::PostKey(KeyCode::LeftApple, down);
    } else if (code == KeyCode::RightWindows) {
        Input::PostKey(KeyCode::RightCommand, down);
        Input::PostKey(KeyCode::RightApple, down);
    }
}

// Return, Tab and Backspace carry control characters as their text, so they go out as key codes
// only.
void PostTyping(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste))
        Input::PostText(QGuiApplication::clipboard()->text().toStdString());
    else if (event.key() == Qt::Key_Home)
        Input::PostKeystroke(Keystroke::Kind::Home);
    else if (event.key() == Qt::Key_End)
        Input::PostKeystroke(Keystroke::Kind::End);
    else if (!event.text().isEmpty() && event.text().front().category() != QChar::Other_Control &&
             !event.modifiers().testFlag(Qt::ControlModifier))
        Input::PostText(event.text().toStdString());
}

} // namespace

void KeyForwarder::Press(const QKeyEvent& event) {
    // A repeated press finds the entry of the first one and posts that code again, whatever the
    // key means by now.
    if (const std::optional<KeyCode> code = CodeOf(event))
        PostKey(held.try_emplace(PlaceOf(event), *code).first->second, true);
    PostTyping(event);
}

void KeyForwarder::Release(const QKeyEvent& event) {
    // Auto-repeat can send releases while the key is still down.
    if (event.isAutoRepeat())
        return;
    // Taking the entry out lets the next press choose its code anew.
    if (const auto key = held.extract(PlaceOf(event)))
        PostKey(key.mapped(), false);
}

} // namespace zavvo
