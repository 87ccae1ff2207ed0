#include "core/Helpers.h"

namespace Tallowfen {

void Helpers::ClearSlot(Node& slot) {
    slot.DestroyChildren();
}

void Helpers::ClearSlotImmediate(Node& slot) {
    for (Node* child : slot.Children()) ClearSlotImmediate(*child);
    ClearSlot(slot);
}

float Helpers::FXLinear(float x, float xMin, float xMax, float yMin, float yMax, bool clampBetweenAreaOfY) {
    if (xMin == xMax) return yMin;
    const float y = (x - xMin) * ((yMax - yMin) / (xMax - xMin)) + yMin;
    return clampBetweenAreaOfY ? std::clamp(y, std::min(yMin, yMax), std::max(yMin, yMax)) : y;
}

bool Helpers::In2dCircle(Vec3 point, Vec3 circleCenter, float radius) {
    const Vec2 offset = Vector3ToVector2(circleCenter - point);
    return glm::dot(offset, offset) < radius * radius;
}

bool Helpers::IsVectorNaN(Vec3 v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

std::optional<Vec3> Helpers::GetCenterPoint(const std::vector<Node*>& nodes) {
    if (nodes.empty()) return std::nullopt;
    Vec3 sum{0};
    for (const Node* node : nodes) sum += node->WorldPosition();
    return sum / static_cast<float>(nodes.size());
}

std::uint32_t Helpers::MaskEverythingExceptTheLayer(int layer) {
    return 1u << (layer & 31);
}

std::uint32_t Helpers::MaskEverythingExceptTheLayer(std::string_view layerName) {
    const Layer layer = layerName == "Map" ? Layer::Map : layerName == "Overlay" ? Layer::Overlay : Layer::Inherited;
    return MaskEverythingExceptTheLayer(static_cast<int>(layer));
}

}
