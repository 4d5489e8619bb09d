#pragma once

#include "base/prompts.h"
#include "base/text.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace toolkit {

/// A line box whose property of this name is true refuses every typed key outside its own set itself, with its own
/// message; the guard then leaves typed keys to it, and still refuses what is pasted, dropped or composed.
inline constexpr char RefusesOtherKeys[] = "refusesOtherKeys";

/// Refuses, with `CodePageRefusal`, a character that the records' code page lacks where the operator brings it into
/// `box`: typed, composed, pasted by keys, by the context menu or by the middle button, or dropped. The box then
/// keeps what it had, and nothing that watches it sees a change. What the program itself puts into the box is
/// never refused. A validator of the line box's own is asked what the typed text turns into, in any order of calls.
/// An `EntryField` keeps to the code page by itself.
void KeepToCodePage(QLineEdit* box, Prompts& prompts);
/// The text of an editable combo box.
void KeepToCodePage(QComboBox* box, Prompts& prompts);
/// Boxes of several lines.
void KeepToCodePage(QPlainTextEdit* box, Prompts& prompts);
void KeepToCodePage(QTextEdit* box, Prompts& prompts);

} // namespace toolkit
