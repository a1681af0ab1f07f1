/*
 * Builds the messages a person reads when a save fails or when the start meets an unfinished one.
 * Both functions only assemble text: notSavedText asks the journal whether its undo failed, while
 * recoveryText works from the Recovery record it is handed, so neither needs an open table.
 */
#include "data/SaveUnit.h"

// The texts of the saves that are whole or not at all (no data module needed: the start-up uses them).

namespace data {

std::string notSavedText(const std::string& what, const std::string& cause) {
    // The journal is asked at the moment of the call, so build this text after the rollback has
    // run; earlier, it could promise unchanged tables too soon.
    if (dbf::journal::undoFailed())
        return what + " WAS NOT SAVED, AND WHAT WAS WRITTEN OF IT COULD NOT BE TAKEN BACK NOW. CLOSE THE PROGRAM "
                      "AND START IT AGAIN: THE START TAKES IT BACK, AND EVERY TABLE WILL BE AS IT WAS BEFORE THE SAVE.\n\n" +
               cause;
    return what + " WAS NOT SAVED, AND NOTHING WAS CHANGED: EVERY TABLE IS AS IT WAS BEFORE THE SAVE.\n\n" + cause;
}

std::string recoveryText(const dbf::journal::Recovery& r) {
    using O = dbf::journal::Recovery::Outcome;
    const std::string save = r.saveName.empty() ? std::string("A SAVE") : r.saveName;
    switch (r.outcome) {
    // An empty text means there is nothing to tell, so a caller can test the string instead of the
    // outcome.
    case O::None: return {};
    case O::Undone:
        return "THE PROGRAM STOPPED BEFORE IT HAD FINISHED SAVING " + save +
               ". THAT SAVE WAS UNDONE: EVERY TABLE IS AS IT WAS BEFORE IT. PLEASE ENTER IT AGAIN.";
    case O::Kept:
        return "THE PROGRAM STOPPED BEFORE IT HAD FINISHED SAVING " + save +
               ", BUT THE RECORD OF WHAT TO UNDO CANNOT BE TRUSTED: " + r.problem +
               "\n\nNOTHING WAS UNDONE, AND THE RECORD WAS KEPT AS " + r.keptAs +
               ". THE TABLES MAY HOLD PART OF THAT SAVE: CHECK ITS RECORDS, OR RESTORE YOUR LAST BACKUP.";
    case O::Left:
        return "THE PROGRAM STOPPED BEFORE IT HAD FINISHED SAVING " + save + ". IT CANNOT BE UNDONE NOW: " +
               r.problem + "\n\nNOTHING WAS CHANGED. IT WILL BE UNDONE WHEN THE PROGRAM IS STARTED WITH THE FOLDER WRITABLE (" +
               r.keptAs + ").";
    case O::Failed:
        return "THE PROGRAM STOPPED BEFORE IT HAD FINISHED SAVING " + save + ", AND UNDOING IT FAILED: " + r.problem +
               "\n\nTHE ORGANIZATION CANNOT BE OPENED UNTIL IT IS UNDONE. FREE SOME ROOM ON THE DISK AND START THE PROGRAM AGAIN.";
    }
    // Reached only by a value outside the cases above.
    return {};
}

}  // namespace data
