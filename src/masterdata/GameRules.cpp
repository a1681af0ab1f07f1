/*
 * Builds game keys, nick names and list filters, and decides whether an edited or a new game may
 * be saved. It touches no table or window itself: checkAddGameSave asks its caller through
 * keyOnFile whether a key exists. Both save checks answer with a message text and the field to
 * focus, an empty text meaning the save may go ahead; for a new game the finished record comes
 * back as well.
 */
#include "masterdata/GameRules.h"

#include <vector>

#include "masterdata/EntryText.h"
#include "masterdata/GameFamily.h"
#include "masterdata/SiteRules.h"

namespace masterdata {

namespace {

// Splits UTF-8 text into its characters, so a name with an accented letter is cut between
// characters, never inside one.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 shifted right by five is 6, so two bytes. A stray
        // continuation byte counts as one, which keeps the loop advancing, and the next line
        // shortens a sequence cut off at the end of the text.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > text.size()) len = text.size() - i;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::string joined(const std::vector<std::string>& chars, std::size_t from, std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < chars.size() && i < from + count; ++i) out += chars[i];
    return out;
}

}  // namespace

// A name of up to eight characters is kept. A longer one with a blank becomes its first character,
// a point and up to six characters after the first blank: LUCKY SEVENS gives L.SEVENS, again
// eight. Without a blank the first eight characters are taken.
std::string nickNameFor(const std::string& gameName) {
    const auto chars = characters(trimmed(gameName));
    if (chars.size() <= 8) return joined(chars, 0, chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == " ") return chars[0] + "." + joined(chars, i + 1, 6);
    }
    return joined(chars, 0, 8);
}

// 1234mn becomes 1234-mn, letters as typed, and 1234-MN is left alone. The size test also keeps
// the look at the third character from the end inside the text.
std::string withMnSuffix(const std::string& formNumber) {
    std::string t = trimmed(formNumber);
    const std::string upper = core::upperCase(t);
    if (t.size() > 2 && upper.compare(t.size() - 2, 2, "MN") == 0 && t[t.size() - 3] != '-')
        t.insert(t.size() - 2, "-");
    return t;
}

std::string buildGameKey(const std::string& makerId, const std::string& formNumber) {
    return core::upperCase(trimmed(makerId) + "-" + trimmed(formNumber));
}

std::string priceClassItem(PriceClass priceClass) {
    switch (priceClass) {
        case PriceClass::One:
            return "1.00";
        case PriceClass::Two:
            return "2.00";
        case PriceClass::OverTwo:
            return "> 2.00";
        case PriceClass::UnderOne:
            return "< 1.00";
    }
    return {};
}

// Index 1 with UnderOne gives "Game_Type = 8 and Price_Play < 1.00". The texts of priceClassItem
// are part of the condition, so rewording an item changes the filter. An unknown index gives an
// empty text.
std::string gameListFilter(int familyIndex, PriceClass priceClass) {
    const auto family = familyFromIndex(familyIndex);
    if (!family) return {};
    // "1.00" and "2.00" are equalities; the other two items are conditions already.
    const bool exact = priceClass == PriceClass::One || priceClass == PriceClass::Two;
    const std::string condition = (exact ? "= " : "") + priceClassItem(priceClass);
    return "Game_Type = " + std::to_string(toGameInfoCode(*family)) + " and Price_Play " + condition;
}

// This limit and the next differ only between 10.00 and 10.01: a price of 10.005 passes here and
// is refused by addPriceTooHigh.
bool editorPriceTooHigh(core::Amount price) { return price >= core::Amount::fromCents(1001); }
bool addPriceTooHigh(core::Amount price) { return price > core::Amount::fromDollars(10); }

core::Amount idealGross(long long plays, core::Amount price) { return price * plays; }

// There is no tolerance: 2400 plays at 0.50 with prizes of 900.00 need a profit of exactly 300.00.
bool profitMatches(long long plays, core::Amount price, core::Amount prizes, core::Amount profit) {
    return !profit.isZero() && idealGross(plays, price) - prizes == profit;
}

GameSaveProblem checkEditorSave(const GameNumbers& n) {
    if (n.plays <= 0) return GameSaveProblem::PlaysNotPositive;
    if (n.price <= core::Amount()) return GameSaveProblem::PriceNotPositive;
    if (editorPriceTooHigh(n.price)) return GameSaveProblem::PriceTooHigh;
    if (!profitMatches(n.plays, n.price, n.prizes, n.profit)) return GameSaveProblem::ProfitMismatch;
    return GameSaveProblem::None;
}

// Leaves prizes and profit untested; checkAddGameSave compares the profit with the gross itself
// and derives the prizes.
GameSaveProblem checkAddSave(const GameNumbers& n) {
    if (n.plays <= 0) return GameSaveProblem::PlaysNotPositive;
    if (n.price <= core::Amount()) return GameSaveProblem::PriceNotPositive;
    if (addPriceTooHigh(n.price)) return GameSaveProblem::PriceTooHigh;
    return GameSaveProblem::None;
}

namespace {

// The field of a problem of the numbers: the plays or the price; a profit that does not balance
// leaves the focus where it is.
GameField numbersField(GameSaveProblem problem) {
    switch (problem) {
        case GameSaveProblem::PlaysNotPositive: return GameField::Plays;
        case GameSaveProblem::PriceNotPositive:
        case GameSaveProblem::PriceTooHigh: return GameField::Price;
        default: return GameField::None;
    }
}

}  // namespace

GameEditorSave checkGameEditorSave(const GameNumbers& numbers) {
    const GameSaveProblem problem = checkEditorSave(numbers);
    return {gameSaveMessage(problem), numbersField(problem)};
}

AddGameSave checkAddGameSave(const AddGameEntry& in, const std::function<bool(const std::string& key)>& keyOnFile) {
    AddGameSave r;
    r.formNumber = in.formNumber;
    r.nickName = in.nickName;
    // A refusal returns the entry as far as it was completed, so the dash in the form number and a
    // nick name made here reach the caller even when a later test fails.
    const auto refuse = [&](const std::string& problem, GameField focus) {
        r.problem = problem;
        r.focus = focus;
        return r;
    };
    if (!in.complete) return refuse(kNotComplete, GameField::Plays);
    if (trimmed(in.makerId).size() < 2) return refuse(kMakerIdShort, GameField::MfgID);
    // The suffix is set before the key is built and looked up, so 1234MN and 1234-MN count as the
    // same game.
    r.formNumber = withMnSuffix(in.formNumber);
    if (trimmed(r.formNumber).empty()) return refuse(kFormFirst, GameField::MfgForm);
    r.key = buildGameKey(in.makerId, r.formNumber);
    if (keyOnFile(r.key)) return refuse(kGameOnFile, GameField::MfgID);
    const std::string name = trimmed(in.gameName);
    if (name.empty()) return refuse(kNameFirst, GameField::GameName);
    if (trimmed(r.nickName).empty()) r.nickName = nickNameFor(name);
    if (const GameSaveProblem p = checkAddSave({in.plays, in.price, {}, in.profit}); p != GameSaveProblem::None)
        return refuse(p == GameSaveProblem::PriceTooHigh ? std::string(kAddPriceTooHigh) : gameSaveMessage(p),
                      numbersField(p));
    r.gross = idealGross(in.plays, in.price);
    if (in.profit <= core::Amount()) return refuse(kProfitNotPositive, GameField::StdNet);
    // A profit equal to the gross passes and gives prizes of 0.
    if (in.profit > r.gross) return refuse(kProfitAboveGross, GameField::StdNet);
    r.game.MANF_FORM = r.key;
    r.game.GAME_NAME = name;
    r.game.NICK_NAME = trimmed(r.nickName);
    r.game.GAME_TYPE = in.gameTypeCode;
    r.game.PLAYS_DEAL = in.plays;
    r.game.PRICE_PLAY = in.price;
    r.game.STD_PRIZES = r.gross - in.profit;
    r.game.STD_NET = in.profit;
    r.game.LAST_BUY = in.lastBuy;
    return r;
}

std::string gameSaveMessage(GameSaveProblem problem) {
    switch (problem) {
        case GameSaveProblem::None:
            return {};
        case GameSaveProblem::PlaysNotPositive:
            return kPlaysNotPositive;
        case GameSaveProblem::PriceNotPositive:
            return kPriceNotPositive;
        case GameSaveProblem::PriceTooHigh:
            return kEditorPriceTooHigh;
        case GameSaveProblem::ProfitMismatch:
            return kProfitMismatch;
    }
    return {};
}

}  // namespace masterdata
