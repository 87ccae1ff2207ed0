/*
 * Builds the text and image pieces that screens are composed of. Texts start in Label and icons in
 * Picture, and the other builders then stretch, resize or restyle them. Backgrounds such as the
 * pill, the ribbon and the bar come from Strip. Builders with several parts return references to
 * them, so that a component can set their values later.
 */
#include "scene/kit/Widgets.h"

#include "scene/kit/Layout.h"

namespace kit {
namespace {

// A nine-sliced sprite whose border is scaled with it, so that its ends stay round at any height.
Image& Strip(Node& parent, const std::string& path, float width, float height) {
    auto& image = parent.AddChild("Strip").Sized(width, height).Add<Image>(Sprite::Load(path));
    // A sprite 88 high that is drawn 44 high gets its border at half size.
    image.borderScale = height / image.sprite.Size().y;
    return image;
}

Text& OneLine(Node& parent, const TextStyle& style, Insets margins) {
    Text& text = Label(parent, "", style, 0, 0);
    // Without wrapping, a long value shrinks on its one line instead of breaking onto a second.
    text.style.wraps = false;
    text.GetNode().Stretched(margins);
    return text;
}

}

Text& Label(Node& parent, const std::string& term, const TextStyle& style, float width, float height) {
    auto& text = parent.AddChild("Label").Sized(width, height).Add<Text>(style);
    if (!term.empty()) text.SetTerm(term);
    return text;
}

Text& Paragraph(Node& column, const std::string& term, const TextStyle& style) {
    Text& text = Label(column, term, style, 0, 0);
    // The height of 0 given above is only a start, as the text now sets it.
    text.sizing = Text::Sizing::GrowHeight;
    return text;
}

Text& Heading(Node& column, const std::string& term, const TextStyle& style) {
    return Paragraph(column, term, style);
}

Image& Icon(Node& parent, const std::string& name, float size) {
    // An empty name must stay empty: with the prefix it would no longer count as "no sprite" in
    // Picture, which would try to load "icon/".
    return Picture(parent, name.empty() ? name : "icon/" + name, size, size);
}

Image& Picture(Node& parent, const std::string& path, float width, float height) {
    auto& image = parent.AddChild("Picture").Sized(width, height).Add<Image>();
    if (!path.empty()) image.sprite = Sprite::Load(path);
    image.preserveAspect = true;
    return image;
}

Image& Picture(Node& parent, const std::string& path) {
    Image& image = Picture(parent, path, 0, 0);
    if (image.sprite) image.GetNode().sizeDelta = image.sprite.Size();
    return image;
}

AmountParts Amount(Node& parent, const std::string& icon, float height, Color tint) {
    Node& root = Row(parent, height, height * 0.12f);
    // Row turns this off to keep a given width; here the root must be as wide as the icon and the
    // value together.
    root.Get<Stack>()->fitsContent = true;
    Image& picture = Icon(root, icon, height);
    Text& value = Label(root, "", OutlinedStyle(height * 0.72f, tint), 0, height * 1.1f);
    value.sizing = Text::Sizing::GrowWidth;
    value.style.wraps = false;
    return {root, picture, value};
}

AmountParts Counter(Node& parent, const std::string& icon, float width, float height) {
    Node& root = Strip(parent, "panel/pill", width, height).GetNode();
    Image& picture = Icon(root, icon, height * 1.2f);
    // At a height of 44 the icon is 52.8 wide and begins 6.6 left of the pill, so it ends at 46.2,
    // just where the text's left margin of 1.05 times the height ends.
    picture.GetNode().Anchored(Anchor::Left).At(-height * 0.15f, 0);
    return {root, picture,
            OneLine(root, HeadingStyle(height * 0.6f, color::Cream), {height * 1.05f, 0, height * 0.3f, 0})};
}

CaptionParts Ribbon(Node& parent, const std::string& term, float width, Tone tone) {
    Node& root = Strip(parent, tone == Tone::Go ? "panel/ribbon_green" : "panel/ribbon", width, 76).GetNode();
    Text& label = Label(root, term, OutlinedStyle(32), 0, 0);
    label.GetNode().Stretched({38, 7, 38, 20});
    return {root, label};
}

CaptionParts Badge(Node& parent, const std::string& term, float width, float height) {
    Image& tag = parent.AddChild("Badge").Sized(width, height).Add<Image>(Sprite::Load("panel/tag"));
    // Tags higher than 32 keep the border at its own size, and the text likewise stops growing at
    // 20.
    tag.borderScale = std::min(1.0f, height / 32);
    Text& label = Label(tag.GetNode(), term, OutlinedStyle(std::min(height * 0.62f, 20.0f)), 0, 0);
    label.GetNode().Stretched({6, 1, 6, 2});
    return {tag.GetNode(), label};
}

ProgressBarParts ProgressBar(Node& parent, float width, float height, Tone tone) {
    Node& root = Strip(parent, "panel/bar", width, height).GetNode();
    const float rim = height / 8;
    // The height matters here only for the border's scale, since Stretched then sets the
    // rectangle. A bar 32 high has a rim of 4 and a fill 24 high.
    Image& fill = Strip(root, tone == Tone::Go ? "panel/bar_green" : "panel/bar_gold", 0, height - 2 * rim);
    fill.GetNode().Stretched({rim, rim, rim, rim});
    fill.fillAmount = 0;
    return {root, fill, OneLine(root, OutlinedStyle(height * 0.62f), {10, 0, 10, 1})};
}

SpeechBubbleParts SpeechBubble(Node& parent, const std::string& titleTerm, const std::string& textTerm,
                               const std::string& mood) {
    Node& root = Column(parent).Sized(500, 0);
    Image& foreman = Picture(root, "foreman/" + mood, 146, 160);
    // His picture is 160 high and its top lies 142 above the root's, so the lowest 18 reach behind
    // the bubble, which is added after him.
    Node& figure = foreman.GetNode().Anchored(Anchor::TopLeft).At(16, 142);
    // Otherwise the column would stack him as its first child and push the bubble down.
    figure.ignoresLayout = true;
    Node& content = PanelColumn(root, Surface::Bubble, 8, 20);
    Text& title = Heading(content, titleTerm, HeadingStyle(28, color::Red));
    return {root, foreman, content, title, Paragraph(content, textTerm)};
}

}
