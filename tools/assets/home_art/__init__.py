"""Pictures of the home screen, its panels, the liturgy viewer, the donation
button, the loading image and the app icon, drawn as SVG."""
