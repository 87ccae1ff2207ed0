#pragma once

#include "engine/Engine.h"

// Each of these shows the last value that the gamble game announced while it was enabled.
namespace Tallowfen::UI {

class UIGambleShowPreCoins : public Component {
public:
    Text* coins = nullptr;

private:
    void OnEnable() override;
};

class UIGambleShowPreGoldChunks : public Component {
public:
    Text* goldChunks = nullptr;

private:
    void OnEnable() override;
};

// Starts empty whenever it is shown.
class UIGambleShowPreGoldChunksImage : public Component {
public:
    Image* goldChunk = nullptr;

private:
    void OnEnable() override;
};

}
