#pragma once
// The grids' data sources over the data module's tables: one per table, with the column display of
// the table's schema (titles, display formats, alignment, widths). They belong to the window layer,
// so the data module itself stays free of grid models; a window binds its grid to one of them
// (`dmSources.dsSiteInfo`) as it would to the data module's data source of that name.
//
// Created by the program right after the data module, alive for the run, reached through the
// registry (Registry::dmSources).

#include "platform/ui/Grid.h"

class TdmForm;

class TdmSources {
public:
    explicit TdmSources(TdmForm& dm);
    TdmSources(const TdmSources&) = delete;
    TdmSources& operator=(const TdmSources&) = delete;

    ui::DataSource dsFlagNote, dsSiteInfo, dsCheckInfo, dsDealInfo, dsDistInfo, dsGameInfo, dsInv_Info,
        dsReport_C, dsReport_D, dsFandWork, dsPrev_Pay, dsQuickCat, dsWay_In, dsWayOut, dsDiskPost, dsSpreader,
        dsCheckReg, dsUSERID;
};
