#pragma once

/// The fifteen decorations, each named after its `SpecialPointType`. Material slot 0 takes the chapter's
/// colour and slot 1 shows the model's own.
void RegisterDecorations();
