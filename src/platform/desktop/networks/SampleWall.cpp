/*
 * Runs the sample wall from Open to Close for one visit, which holds the network, the user and the
 * callback. Complete reports each finished row to the back end at once, and Close tells the
 * network whether there was any.
 */
#include "platform/desktop/networks/SampleWall.h"

#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/desktop/networks/NetworkServers.h"

namespace platform {

void SampleWall::Open(Visit newVisit) {
    // A visit in progress is left untouched.
    if (visit) return;
    visit = std::move(newVisit);
    completedAny = false;
    networkLabel->SetText(Replace(Localization::Get("SampleWall.StandsFor"), "[network]", visit->network));
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const Row& row = rows[position];
        // Terms count from one: row 0 of an offer wall reads "SampleWall.Offer1.Title".
        const std::string term = fmt::format("SampleWall.{}{}", visit->hasSurveys ? "Survey" : "Offer", position + 1);
        row.title->SetTerm(term + ".Title");
        row.description->SetTerm(term + ".Description");
        row.picture->sprite = Sprite::Load(visit->hasSurveys ? "icon/survey" : "icon/gamepad");
        row.completeButton->SetActive(true);
        row.doneMark->SetActive(false);
    }
    panel->SetActive(true);
    Application::SetCovered(true);
}

void SampleWall::Complete(std::size_t position) {
    // Needs an open visit, and `at` throws for a position outside the rows.
    const Row& row = rows.at(position);
    row.completeButton->SetActive(false);
    row.doneMark->SetActive(true);
    completedAny = true;
    HttpForm completion;
    completion.Add("network", visit->network).Add("user", visit->userId);
    completion.Add("offer", fmt::format("sample-{}", position + 1)).Add("amount", row.coins);
    NetworkServers::Instance->Report("wall", completion);
}

void SampleWall::Close() {
    // The visit ends before its callback runs, so the callback may open the wall anew, and a
    // second Close calls nothing.
    const auto closed = std::exchange(visit, std::nullopt);
    panel->SetActive(false);
    Application::SetCovered(false);
    if (closed && closed->onClosed) closed->onClosed(completedAny);
}

void SampleWall::Update() {
    if (visit && Input::WasBackReleased()) Close();
}

}
