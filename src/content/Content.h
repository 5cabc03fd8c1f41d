#pragma once

/// Registers every template and the scene "Main" with the running engine.
void RegisterContent();
