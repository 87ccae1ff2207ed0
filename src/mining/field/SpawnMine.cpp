/*
 * Fills a new node from the mine template, then writes the slot's id to the components that the
 * template brought.
 */
#include "mining/field/SpawnMine.h"

#include "engine/scene/Templates.h"
#include "engine/world/Collider.h"
#include "mining/field/Mine.h"

void SpawnMine::OnCreate() {
    GetNode().Instantiate(
        [this](Node& root) {
            Templates::Load(TemplatePath)(root);
            root.Get<Tallowfen::Mine>()->Id = Id;
            root.Get<Collider>()->targetName = fmt::format("Mine:{}", Id);
        },
        "Mine");
}
