/*
 * Keeps the player's mail marks and promo code history. Each mail has at most one record in
 * mailInfos, found by ID and made on the first mark, so a mail without a record counts as neither
 * checked nor claimed. The public checks and setters go through MailHasMark and MarkMail, with a
 * pointer to member choosing the flag.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Game/Meta/Mail/Mail.h"
#include "Game/Meta/Mail/MailRawStruct.h"

namespace Game {

using BaseData::MailInfo;

bool PlayerData::MailHasMark(Text id, bool MailInfo::* mark) const {
    return std::ranges::any_of(mailInfos, [&](const MailInfo& info) { return info.ID == id && info.*mark; });
}

// Returns false, with nothing stored, when AcceptText refuses the ID. A new record starts out
// checked whichever mark is asked for, so claiming the gifts of an unrecorded mail also marks it
// as checked.
bool PlayerData::MarkMail(Text id, bool MailInfo::* mark) {
    if (!BaseData::AcceptText("mail id", id))
        return false;
    const auto stored = std::ranges::find(mailInfos, id, &MailInfo::ID);
    MailInfo& info =
        stored != mailInfos.end() ? *stored : mailInfos.emplace_back(MailInfo{.ID = id, .mailChecked = true});
    info.*mark = true;
    return true;
}

bool PlayerData::MailIsChecked(const Mail& mail) const {
    return MailHasMark(mail.ID, &MailInfo::mailChecked);
}

bool PlayerData::SetMailChecked(const Mail& mail) {
    return MarkMail(mail.ID, &MailInfo::mailChecked);
}

// A mail without gifts counts as claimed, whether or not it has a record.
bool PlayerData::MailGiftsClaimed(const Mail& mail) const {
    return !mail.HasGifts() || MailHasMark(mail.ID, &MailInfo::giftsClaimed);
}

bool PlayerData::SetMailGiftsClaimed(const Mail& mail) {
    return MarkMail(mail.ID, &MailInfo::giftsClaimed);
}

// Looks only at stored records: with none, all_of holds and the answer is false.
bool PlayerData::AnyMailUnseen() const {
    return !std::ranges::all_of(mailInfos, &MailInfo::mailChecked);
}

bool PlayerData::AnyMailGiftUnclaimed() const {
    return !std::ranges::all_of(mailInfos, &MailInfo::giftsClaimed);
}

void PlayerData::Cheat_UncheckAllMails() {
    for (MailInfo& info : mailInfos)
        info.mailChecked = false;
}

void PlayerData::Cheat_UnclaimAllMailGifts() {
    for (MailInfo& info : mailInfos)
        info.giftsClaimed = false;
}

bool PlayerData::HasClaimedPromoCode(Text promoCodeId) const {
    return std::ranges::find(claimedPromoCodes, promoCodeId) != claimedPromoCodes.end();
}

// A code that is already claimed also returns true; false means only that the text was refused.
bool PlayerData::AddClaimedPromoCode(Text promoCodeId) {
    if (!BaseData::AcceptText("promo code id", promoCodeId))
        return false;
    if (!HasClaimedPromoCode(promoCodeId))
        claimedPromoCodes.push_back(promoCodeId);
    return true;
}

bool PlayerData::HasPromoCodeMails() const {
    return !promoCodeMails.empty();
}

// The first mail stored under an ID stays: a later one with the same ID is dropped, still
// returning true.
bool PlayerData::AddPromoCodeMail(const MailRawStruct& mail) {
    if (!BaseData::AcceptText("mail id", mail.ID))
        return false;
    if (std::ranges::find(promoCodeMails, mail.ID, &MailRawStruct::ID) == promoCodeMails.end())
        promoCodeMails.push_back(mail);
    return true;
}

void PlayerData::Cheat_ClearClaimedPromoCodes() {
    claimedPromoCodes.clear();
    promoCodeMails.clear();
}

}  // namespace Game
