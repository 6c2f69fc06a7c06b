/*
 * Carries a claim for away wins from the save to the server and back. Claim stores it under a
 * fresh id and sends it; SendUnanswered sends a stored one again under the same id. Both pass
 * through Send, whose answer goes to Settle, and Settle clears the stored claim and grants the
 * reward. The claim in the player's save is the shared state that decides whether an answer still
 * counts.
 */
#include "game/online/matchmaking/AwayRewardClaims.h"

#include "core/Digest.h"
#include "core/Log.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/matchmaking/MatchmakingManager.h"

namespace tarnhold {
namespace {

constexpr const char* AwayRewardSource = "AfkReward";

/// Whether the save still holds this claim unanswered.
bool IsUnanswered(const AwayClaim& claim) {
    // Compared by id, so a late answer to an earlier claim cannot settle a newer one that has the
    // same wins.
    const std::optional<AwayClaim>& saved = PlayerData::Current().UnansweredAwayClaim;
    return saved && saved->Id == claim.Id;
}

} // namespace

void AwayRewardClaims::Claim(int wins, int multiplier, Done done) {
    const AwayClaim claim{.Id = RandomToken(), .Wins = wins, .Multiplier = multiplier};
    // Kept before it leaves: the server may take the wins and its answer never come, or the game end meanwhile.
    PlayerData::Current().UnansweredAwayClaim = claim;
    SaveLoadManager::Instance->Save();
    Send(claim, std::move(done));
}

bool AwayRewardClaims::SendUnanswered(Done done) {
    // A copy, because Settle resets the saved claim while this one may still be in use.
    const std::optional<AwayClaim> claim = PlayerData::Current().UnansweredAwayClaim;
    if (!claim) return false;
    Log::Info("Sending again the claim of away rewards for {} wins", claim->Wins);
    Send(*claim, std::move(done));
    return true;
}

void AwayRewardClaims::Send(const AwayClaim& claim, Done done) {
    MatchmakingManager::Instance->ClaimAFKRewards(claim.Wins, claim.Id,
                                                  [claim, done](WebService::Outcome outcome, int taken) {
                                                      // Settled before the caller hears of it, so done
                                                      // already finds the gold granted, and it is settled
                                                      // even when done is empty.
                                                      const int gold = Settle(claim, outcome, taken);
                                                      if (done) done(outcome, gold);
                                                  });
}

int AwayRewardClaims::Settle(const AwayClaim& claim, WebService::Outcome outcome, int taken) {
    if (outcome == WebService::Outcome::Unanswered) {
        Log::Warning("No answer to the claim of away rewards for {} wins; it is sent again at the next start",
                     claim.Wins);
        return 0;
    }
    // A claim sent twice is answered twice, alike: only the first answer grants.
    if (!IsUnanswered(claim)) return 0;
    PlayerData& player = PlayerData::Current();
    player.UnansweredAwayClaim.reset();
    int gold = 0;
    if (outcome == WebService::Outcome::Succeeded) {
        player.LastTimeFetchedAFKRewardsTimestamp = Clock::Now();
        ResourceManager& resources = *ResourceManager::Instance;
        // Counted from the wins the server took, not from those asked for. If 3 wins were taken
        // and they are worth 30 gold, a multiplier of 2 grants 60.
        gold = claim.Multiplier * ResourceManager::CountAFKGoldReward(taken);
        resources.GiveResource(ResourceType::Gold, gold, ResourceManager::RewardSource, AwayRewardSource);
        if (claim.Multiplier != 1)
            resources.AddHardCurrency(ResourceManager::CountAFKMoonstoneReward(taken), ResourceManager::RewardSource,
                                      AwayRewardSource);
        Log::Info("Granted the away rewards for {} wins", taken);
    }
    // A refusal is saved as well: the claim is cleared without a grant, so it is not sent again.
    SaveLoadManager::Instance->Save();
    return gold;
}

} // namespace tarnhold
