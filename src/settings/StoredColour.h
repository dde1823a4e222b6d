#pragma once

// A colour as the settings keep it: one number holding red in the lowest
// byte, then green, then blue. A number read from a file is taken as it
// stands; the windows turn it into a QColor through components/ColorValue.
class StoredColour
{
public:
    constexpr StoredColour() = default;
    constexpr StoredColour(int number) : m_number(number) {}

    static constexpr StoredColour fromRgb(int red, int green, int blue)
    {
        return StoredColour(red | green << 8 | blue << 16);
    }

    constexpr int number() const { return m_number; }
    constexpr int red() const { return m_number & 0xFF; }
    constexpr int green() const { return (m_number >> 8) & 0xFF; }
    constexpr int blue() const { return (m_number >> 16) & 0xFF; }

    friend constexpr bool operator==(StoredColour, StoredColour) = default;

private:
    int m_number = 0;
};
