#pragma once
// The shader "Plibs/Body" of the Plib body material: a soft rounded body inset from its cell,
// with a rim of "_BorderColor", that reaches the cell's edge on every side whose "_GlueUp",
// "_GlueDown", "_GlueLeft" or "_GlueRight" is 1. Between two glued sides the corner reaches the
// cell's corner where "_GlueUR", "_GlueDR", "_GlueDL" or "_GlueUL" is 1 (a third Plib closes it)
// and is notched otherwise. "_MainTex" is mapped over the whole cell.

namespace Scenes::Games::Placements {

// Registers the shader under "Plibs/Body" (idempotent).
void RegisterPlibBodyShader();

}  // namespace Scenes::Games::Placements
