#pragma once
// The shader "Plibs/Body" of the Plib body material: a soft rounded body inset from its cell,
// with a rim tinted by "_BorderColor", that reaches the cell's edge on every side whose "_GlueUp",
// "_GlueDown", "_GlueLeft" or "_GlueRight" is 1 and fills a corner square where a side is glued
// ("_GlueUR", "_GlueDR", "_GlueDL", "_GlueUL" close it towards the diagonal neighbour).
// "_MainTex" is mapped over the whole cell.

namespace Scenes::Games::Placements {

// Registers the shader under "Plibs/Body" (idempotent).
void RegisterPlibBodyShader();

}  // namespace Scenes::Games::Placements
