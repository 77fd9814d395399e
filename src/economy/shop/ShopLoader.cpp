#include "economy/shop/ShopLoader.h"

#include "data/config/CommonGameConfig.h"
#include "economy/shop/ShopParams.h"
#include "platform/Assets.h"

namespace economy {

void ShopLoader::Execute()
{
    const bool loaded = platform::Guarded([this] {
        _shop.Load(_shop.Local ? platform::assets::ReadText(ShopParams::PackagedPath) : _config.StoreAndroid());
    });
    // The main menu waits for the shop, whatever became of it.
    if (!loaded)
        _shop.DoLoaded();
    Complete(true);
}

}
