#pragma once
// What the posting child writes into each table of an organization, so the test can find it again.

#include <string>
#include <vector>

#include "data/Schemas.h"

namespace apptest {

struct PostingMark {
    std::string file;   // the data file, as the base set names it
    std::string field;  // the widest text field of the table
    std::string value;  // written there, cut to the field's width
    bool edits;         // the settings table: its record is edited, not a record appended
};

// One mark per table of the base set, in the set's order.
inline std::vector<PostingMark> postingMarks() {
    std::vector<PostingMark> marks;
    for (const std::string& file : data::baseFileNames()) {
        if (file.size() < 4 || file.substr(file.size() - 4) == ".mdx") continue;
        const data::TableSchema* s = data::schemaOfFile(file);
        if (!s) continue;
        const dbf::FieldDef* widest = nullptr;
        for (const dbf::FieldDef& f : s->def.fields)
            if (f.type == dbf::FieldType::Character && (!widest || f.width > widest->width)) widest = &f;
        if (!widest) continue;
        marks.push_back({file, widest->name, ("POSTED " + s->name).substr(0, static_cast<std::size_t>(widest->width)),
                         s->name == "FLAGNOTE"});
    }
    return marks;
}

}  // namespace apptest
