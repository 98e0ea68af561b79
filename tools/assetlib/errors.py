"""The one error type of the asset tools: it always names the source file it is about."""


class AssetError(Exception):
    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")
        self.source = str(source)
        self.detail = message
