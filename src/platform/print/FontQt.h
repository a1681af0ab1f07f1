#pragma once
// The QFont of a print::Font (family resolved to an installed face), shared by the two backends so
// that both measure text alike.

#include <QFont>

#include "platform/print/Printer.h"

namespace print {

QFont toQFont(const Font& font);

}  // namespace print
