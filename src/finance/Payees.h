#pragma once
// The remembered payees (PREV_PAY): a payee's name as first saved with the Use/Line code and site last
// saved with it, so the entry window can fill the code and site of a new record from the name.
//
// A payee is matched by the first 10 characters of its trimmed name, ignoring case: "ACME SUPPLY CO"
// and a later "Acme Supply Inc" are one payee, which keeps the name it was first saved with. Of several
// names that match, the first in name order (index PAY_TO) is the one.
//
// The functions work on the caller's open PREV_PAY cursor: they put it on the index PAY_TO and leave it
// on the record found or written. Engine errors pass on; a failed write leaves nothing half-written.

#include <optional>
#include <string>
#include <string_view>

#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace finance {

// The part of a payee's name it is matched by: the first 10 characters of the trimmed name.
std::string payeeKey(std::string_view payTo);

// The first remembered payee whose name begins with `start` (ignoring case), left current; nullopt
// when none does or `start` is empty.
std::optional<data::Prev_PayRecord> findPayeeStartingWith(dbf::Table& prevPay, std::string_view start);

// The remembered payee of a name (matched by its key), for the code and site of a new record.
std::optional<data::Prev_PayRecord> findRememberedPayee(dbf::Table& prevPay, std::string_view payTo);

enum class PayeeSaved { Added, Updated, Skipped };

// Remembers the payee of a saved record: a payee matched by the key takes the code and site (its name
// stays); else a record is appended with the organization's licence, the full name, the code and the
// site. An empty name is not remembered.
PayeeSaved rememberPayee(dbf::Table& prevPay, const std::string& payTo, const std::string& useLine,
                         const std::string& site, const std::string& orgLic);

}  // namespace finance
