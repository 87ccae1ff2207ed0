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
    buy.label.GetNode().SetActive(false);

    Node& prices = kit::Column(buy.root, -6).Sized(116, 0).At(0, 6);
    entry.textItemPrice = &kit::Heading(prices, "", buy.label.style);
    entry.salePriceText = &kit::Heading(prices, "", buy.label.style);
    entry.textItemPrice->style.size = entry.salePriceText->style.size = 26;
    entry.salePriceText->color = kit::color::Gold;
    entry.strokeImage = &entry.textItemPrice->GetNode().AddChild("Stroke").Sized(88, 4).Rotated(0, 0, 8);
    entry.strokeImage->Add<Image>(kit::color::Red);
}

}

void BuildShopEntry(Node& root) {
    kit::Dress(root.Sized(490, 150), kit::Surface::Card);
    auto& entry = root.Add<UIShopEntry>();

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
    auto page = kit::Page(canvas, {.title = "Shop.Title"});
    auto& shop = page.root.Add<UIShop>();
    Node& back = page.AddBack(BIND(shop, UIShop::ActionClose)).root;
    shop.tutorialArrowShop = &BuildTutorialPointer(back, 180).At(0, -80);

    Node& column = kit::ScrollList(page.body, 14).content;
    kit::Box(column, 0, 118);
    kit::SpeechBubble(column, "", "Shop.Desc", "wink").title.GetNode().SetActive(false);
    shop.shopContent = &kit::Column(column, 10);
    shop.shopEntryPrefab = BuildShopEntry;
    return page.root;
}

Node& BuildShopResult(Node& canvas) {
    auto dialog = kit::Dialog(canvas, {});
    auto& result = dialog.root.Add<UIIabResult>();
    result.titleText = &dialog.title;
    result.messageText = &dialog.text;

    Node& stage = kit::Box(dialog.content, 0, 170);
    kit::Glow(stage, 260);
    result.productImage = &kit::Picture(stage, "", 150, 150);
    Node& pickaxe = result.productImage->GetNode();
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
