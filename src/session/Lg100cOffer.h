#pragma once
// Lg100cOffer: how the financial record entry offers the LG100C review of a month right after a
// lawful-purpose ("SC") or tax ("TX") payment was added.
//
// The offer window (TEditFin41Frm) belongs to a later subsystem than the entry window, so the entry
// window cannot open it by name. The offer window puts its opening here when it is created
// (Registry::lg100cOffer) and takes it away when it is destroyed; the entry window calls it with the
// new record's date when it is set, and opens CHECKINF again afterwards if the review closed it.

#include <functional>

#include "core/Date.h"

namespace session {

struct Lg100cOffer {
    // Shows the offer modally for the payment's date (TEditFin41Frm.mCheckDate); empty while no
    // offer window exists.
    std::function<void(core::Date checkDate)> show;
};

}  // namespace session
