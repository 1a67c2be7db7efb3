#pragma once

#include <functional>

class ImageControl;
class SharedForm;

// An arrow picture of the field pickers, Image1: what its click runs is registered with that family under
// the arrow's index, and the click runs it through the form's registry, after the family's first step.
void RegisterArrowCommand(SharedForm& form, ImageControl* arrow, std::function<void()> run);
