#pragma once
// A save run whole or not at all, for the saves that report their failure as a text.

#include <exception>
#include <string>

#include "data/SaveUnit.h"

namespace dbf {
class Table;
}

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

// Deletes the record `t` stands on and packs the table, which takes it out of the file, as one unit of
// work named `what` ("THE DELETION OF THE PAYEE"). Returns "" when the record is gone; otherwise the
// text of what was not saved, and the table is as it was.
std::string deleteWhole(TdmForm& dm, dbf::Table& t, const std::string& what);

}  // namespace data
