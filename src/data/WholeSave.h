#pragma once
// A save run whole or not at all, for the saves that report their failure as a text.

#include <exception>
#include <string>

#include "data/SaveUnit.h"

namespace data {

// Runs `write` as one unit of work named `what` ("THE LG100F"). Returns "" when everything was saved;
// otherwise every table is already rolled back and the text tells the person what was not saved and why.
template <class Write>
std::string saveWhole(TdmForm& dm, const std::string& what, Write&& write) {
    try {
        SaveUnit unit(dm, what);
        write();
        unit.commit();
        return {};
    } catch (const std::exception& e) {
        return notSavedText(what, e.what());
    }
}

}  // namespace data
