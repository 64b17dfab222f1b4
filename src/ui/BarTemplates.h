#pragma once

namespace sw {

class ConfigUI;

// The object templates of the world health and progress bars, named by the layout configuration.
// The rules make them over a map element and reach them as a FillBarView.
class BarTemplates {
public:
    static void Register(const ConfigUI& ui);
};

} // namespace sw
