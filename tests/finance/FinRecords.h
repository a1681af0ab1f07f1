#pragma once
// Financial records written as the tests read best.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace fintest {

// Appends a CHECKINF record of the organization 12345 (the table is opened when closed and closed
// again afterwards); returns its record number.
inline std::int64_t addCheckInfo(dbf::Table& t, const char* code, const char* site, core::Date date,
                                 const char* amount, std::int64_t number, const char* payTo, const char* sub = "",
                                 const char* comment = "", core::Date cleared = core::Date::nullDate()) {
    const bool wasOpen = t.active();
    if (!wasOpen) t.open();
    data::CheckInfoRecord r;
    r.CHAR_LIC = "12345";
    r.ACCT_NUM = code;
    r.SITE = site;
    r.CHK_DATE = date;
    EXPECT_TRUE(core::Amount::parse(amount, r.CHK_AMT)) << amount;
    r.CHK_NUM = number;
    r.PAY_TO = payTo;
    r.CHK_SUB = sub;
    r.COMMENT = comment;
    r.CLR_BY = cleared;
    data::appendRecord(t, r);
    const std::int64_t recNo = t.bookmark();
    if (!wasOpen) t.close();
    return recNo;
}

}  // namespace fintest
