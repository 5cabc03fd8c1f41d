/*
 * Listens for the start of the game and, at the level that the remote settings give, runs the
 * store's review flow as a coroutine. It first requests the review information, then launches the
 * prompt with it, checking each operation once a frame until it is done.
 */
#include "framework/store/RateUsRequest.h"

#include <fmt/core.h>

#include "framework/game/GameManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/core/MessageLog.h"
#include "platform/services/StoreReview.h"

void RateUsRequest::OnFirstFrame() {
    GameManager::Instance().GameStart.Attach(this, &RateUsRequest::OnGameStart);
}

void RateUsRequest::AndroidRequestRate() {
    StartSequence(RequestReview());
}

void RateUsRequest::OnGameStart() {
    // The levels must be equal, so a player already past the chosen one isn't asked.
    if (RemoteManager::Instance().RateUsRequest() == PrefManager::GetLevel()) AndroidRequestRate();
}

Sequence RateUsRequest::RequestReview() {
    const ReviewOperation request = StoreReview::Current().RequestReviewFlow();
    while (!request.IsDone()) co_await NextFrame();
    // The launch needs the `reviewInfo` of a successful request, so an error ends the sequence
    // here.
    if (request.error != ReviewError::NoError) {
        MessageLog::Message(fmt::format("KQ_ Rate Error 0 : {}", NameOf(request.error)));
        co_return;
    }

    const ReviewOperation launch = StoreReview::Current().LaunchReviewFlow(request.reviewInfo);
    while (!launch.IsDone()) co_await NextFrame();
    if (launch.error != ReviewError::NoError)
        MessageLog::Message(fmt::format("KQ_ Rate Error 1 : {}", NameOf(launch.error)));
}
