/*
 * Builds the shop page, the template for its rows, and the dialog that tells how a purchase went.
 * UIShop gets an empty column and the row builder, and each row has a UIShopEntry that gets the
 * row's widgets to fill. Two callbacks tie a look to whether a node is shown, so the components
 * switch one node and the rest follows: the struck price changes its style, and the foreman gives
 * way to the product.
 */
#include "scene/mining/ShopScreens.h"

#include "mining/shop/UIIabResult.h"
#include "mining/shop/UIShop.h"
#include "mining/shop/UIShopEntry.h"
#include "scene/kit/Kit.h"
#include "scene/tutorial/TutorialPointer.h"
#include "ui/widgets/UIObjectIdleMoveTween.h"
#include "ui/widgets/UIObjectScaleInTween.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

// The regular price is the button's caption, unless a sale price stands below it.
void AddPrices(Node& row, UIShopEntry& entry) {
    const auto buy = kit::TextButton(row, "", BIND(entry, UIShopEntry::ActionPurchase), {.width = 132, .height = 84});
    buy.root.Anchored(Anchor::Right).At(-14, 0);
    // The button has one caption, but two prices may have to stand on it. Its own label is hidden
    // and just lends its style to the two headings.
    buy.label.GetNode().SetActive(false);

    Node& prices = kit::Column(buy.root, -4).Sized(116, 0).At(0, 6);
    entry.textItemPrice = &kit::Heading(prices, "", buy.label.style);
    entry.salePriceText = &kit::Heading(prices, "", buy.label.style);
    // The size is set before the callback below copies the style as the regular one. The price
    // thus returns to 26 when the stroke is hidden, after 22 while it was struck.
    entry.textItemPrice->style.size = entry.salePriceText->style.size = 26;
    entry.salePriceText->color = kit::color::Gold;
    entry.strokeImage = &entry.textItemPrice->GetNode().AddChild("Stroke").Sized(72, 2).Rotated(0, 0, 8);
    entry.strokeImage->Add<Image>(kit::color::Red);
    // The stroke would drown in an outline.
    kit::OnShownChanged(*entry.strokeImage,
                        [price = Handle(*entry.textItemPrice), regular = entry.textItemPrice->style](bool isStruck) {
                            // The handle is empty once the text is gone, and the callback may
                            // still be called then.
                            if (!price) return;
                            price->style = isStruck ? kit::HeadingStyle(22, Color::Hex(0x143c08)) : regular;
                            // The text has a colour of its own beside the one in its style, so the
                            // new style's colour is copied over.
                            price->color = price->style.color;
                        });
}

// Wares on a board along the bottom.
void AddCounter(Node& body) {
    if (kit::IsScreenLow()) return;
    Node& counter = body.AddChild("Counter").AlongBottom(44);
    // The last argument says how far a ware's foot lies below the counter's top at 44. The gold
    // heap is sunk by 24, so its foot is at 20.
    const auto stand = [&](const char* path, float x, float width, float sunk) -> Node& {
        return kit::Picture(counter, path, width, width * 0.8f).GetNode().Anchored(Anchor::Bottom).At(x, 44 - sunk);
    };
    stand("picture/gold_heap", -175, 190, 24);
    stand("picture/chest_open", 170, 190, 22);
    kit::Glow(stand("picture/lantern", 0, 160, 6), 240, kit::color::Gold.WithAlpha(0.45f));
    // Added last, the board covers the feet of the wares. It reaches 8 above the counter, to 52,
    // which hides the lowest 32 of the gold heap, and 122 below it to fill the screen's edge.
    counter.AddChild("Board").Stretched({0, -8, 0, -122}).Add<Image>(Sprite::Load("panel/footer"));
}

}

void BuildShopEntry(Node& root) {
    kit::Dress(root.Sized(490, 150), kit::Surface::Card);
    auto& entry = root.Add<UIShopEntry>();

    // The row's 490 are shared out by hand. The niche ends at 128, the texts start at 140, the
    // name may reach 340, and the buy button starts at 490 - 14 - 132 = 344. A wider text would
    // run under the button.
    Node& niche = kit::Panel(root, kit::Surface::Inset, 112, 112).Anchored(Anchor::Left).At(16, 4);
    entry.imageIcon = &kit::Picture(niche, "", 100, 100);
    entry.textItemName = &kit::Label(root, "", kit::LeftAligned(kit::HeadingStyle(27)), 200, 38);
    entry.textItemName->style.wraps = false;
    entry.textItemName->GetNode().Anchored(Anchor::TopLeft).At(140, -16);
    entry.textItemDesc = &kit::Label(root, "", kit::LeftAligned(kit::BodyStyle(19)), 196, 74);
    entry.textItemDesc->GetNode().Anchored(Anchor::TopLeft).At(140, -52);
    AddPrices(root, entry);
    entry.goSale = &kit::Badge(root, "Shop.Sale", 92, 34).root.Anchored(Anchor::TopLeft).At(-2, 0).Rotated(0, 0, 8);
}

Node& BuildShop(Node& canvas) {
    auto page = kit::Page(canvas, {.title = "Shop.Title", .hanging = "panel/awning"});
    auto& shop = page.root.Add<UIShop>();
    Node& back = page.AddBack(BIND(shop, UIShop::ActionClose)).root;
    // The pointer is turned around because it stands below the button and points up. The one on
    // the main screen stands above its button.
    shop.tutorialArrowShop = &BuildTutorialPointer(back, 180).At(0, -80);

    // The counter is built before the list, so the rows scroll in front of the wares.
    AddCounter(page.body);

    const auto list = kit::ScrollList(page.body, 10, {22, 10, 22, 10});
    list.root.Stretched({.top = 80});
    Node& column = list.content;
    kit::Heading(column, "Shop.Desc", kit::OutlinedStyle(24, kit::color::Cream));
    // The rows get a column of their own, so the heading above them is no child of the node that
    // UIShop fills.
    shop.shopContent = &kit::Column(column, 10);
    shop.shopEntryPrefab = BuildShopEntry;
    return page.root;
}

Node& BuildShopResult(Node& canvas) {
    // The dialog is made without texts, as UIIabResult sets the title and the message for each
    // result.
    auto dialog = kit::Dialog(canvas, {});
    auto& result = dialog.root.Add<UIIabResult>();
    result.titleText = &dialog.title;
    result.messageText = &dialog.text;

    Node& stage = kit::Box(dialog.content, 0, 170);
    kit::Glow(stage, 260);
    Node& apology = kit::Picture(stage, "foreman/worried", 150, 160).GetNode();
    result.productImage = &kit::Picture(stage, "", 150, 150);
    Node& pickaxe = result.productImage->GetNode();
    // The component knows of the product picture alone. The foreman stands in the same place and
    // follows it: his image is off while the product is shown and on while it is hidden.
    kit::OnShownChanged(pickaxe, [standIn = Handle(apology)](bool isShown) {
        if (standIn) standIn->Get<Image>()->SetEnabled(!isShown);
    });
    pickaxe.Add<UIObjectScaleInTween>().startTweenAtOnEnable = true;
    pickaxe.Add<UIObjectIdleMoveTween>();
    result.productAmount = &kit::Label(stage, "", kit::OutlinedStyle(44, kit::color::Gold), 130, 56);
    result.productAmount->GetNode().At(110, -50);
    result.productTitle = &kit::Heading(dialog.content, "");
    result.productDescription = &kit::Paragraph(dialog.content, "");
    dialog.AddButton("Purchase.Button", BIND(result, UIIabResult::ActionClose));
    return dialog.root;
}

}
