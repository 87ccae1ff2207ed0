#pragma once

#include "engine/Forward.h"

namespace Tallowfen::UI {
class UIController;
}

namespace scene {

// The places that the features build into. All of it is hidden until every feature has been added.
struct GameScene {
    // Controllers and platform services, created in the order they are added.
    Node& services;
    Node& map;
    Camera& camera;
    Node& canvas;
    // On the canvas above every panel, for what the stand-ins show.
    Node& standIns;
    // A feature builds each of its panels as a child of the canvas and hands it over here. The panels are then put in
    // order and hidden.
    Tallowfen::UI::UIController& ui;
};

// In the order they are called. Mining comes before the features that put their buttons on its main screen.
void AddCore(GameScene& game);
void AddScreens(GameScene& game);
void AddMining(GameScene& game);
void AddTutorial(GameScene& game);
void AddOffers(GameScene& game);
void AddRewards(GameScene& game);
void AddIntegrations(GameScene& game);

// Builds the whole game under the running engine's root. Nothing is created until the returned node is activated.
Node& BuildGame();

}
