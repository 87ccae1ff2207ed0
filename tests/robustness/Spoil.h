#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/data/Json.h"

// Ways to spoil a document while its keys stay where a reader looks for them. Echoes repeats each list of the first
// spoiled level forty times, and in each object makes every text but the first end with the first one twice, so that a
// reader who replaces one by the other doubles its text each time.
NAMED_ENUM(Spoil, WrongTypes, WrongShapes, Zero, Negative, LargestInt, SmallestInt, Huge, EmptyLists, Echoes);

// Only what lies at least `keptDepth` levels down changes its shape, so that a reader gets past the envelope.
Json Spoiled(const Json& json, Spoil how, int keptDepth = 1);
// A text that is not JSON has its numbers spoiled.
std::string SpoiledText(const std::string& text, Spoil how, int keptDepth = 1);
