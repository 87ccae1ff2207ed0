#pragma once

#include "engine/Engine.h"

// Marks the place of a slot on the map, and puts a copy of the mine template there.
class SpawnMine : public Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Mine";

    int Id = -1;

private:
    void OnCreate() override;
};
