#pragma once

/// Registers a template for each bow that the object factory's `arrowDatas` name. A bow is built in the
/// launcher's space, and its blend shape 0 draws the string back with the spear.
void RegisterBows();
