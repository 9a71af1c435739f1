"""A short tour of korrimel: the text fold that every match goes through."""
import korrimel

print(f"korrimel {korrimel.__version__}")
for text in ["Łódź", "  STRASSE.  ", "Straße", "O'Brien & Sons, Ltd.", "Æsir", "İstanbul", "ΣΑΣ"]:
    print(f"normalize({text!r:28}) -> {korrimel.normalize(text)!r}")
