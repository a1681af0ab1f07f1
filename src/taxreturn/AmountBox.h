#pragma once
// A start-bank box of the computed forms (Form G1 part 3, LG100A part 2): the person types the amount
// anew. Entering the box keeps its text and empties it; leaving it reads what was typed: nothing
// typed brings the kept text back, a text that is no amount is told and brings it back too.

#include <string>

#include "core/Amount.h"

class QLineEdit;

namespace ui {
class Form;
}

namespace taxreturn {

// The box entered: its text kept in `kept`, the box emptied.
void enterAmountBox(QLineEdit* box, std::string& kept);

struct TypedAmount {
    enum Kind { Blank, Refused, Read } kind;
    core::Amount value;  // when Read
};
// The box left: blank or refused (told) puts `kept` back in the box; an amount is read, the box as typed.
TypedAmount leaveAmountBox(ui::Form& form, QLineEdit* box, const std::string& kept);

}  // namespace taxreturn
