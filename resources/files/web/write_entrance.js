/* The clock-in form: camera picture, photo, position, then the post. */
jQuery(function ($) {
  var buttons = $('#write-entry1, #write-leave1, #write-entry2, #write-leave2');
  var video = $('#capture video').get(0);
  var errors = $('#error_text');
  function addError(text) { errors.val(errors.val() + text); }
  function enable() { buttons.prop('disabled', false); }
  $('.geo-progress').hide();

  var width = $('#capture').width();
  var want = width >= 1280 ? 1280 : (width >= 640 ? 640 : 320);
  if (navigator.mediaDevices && navigator.mediaDevices.getUserMedia) {
    navigator.mediaDevices.getUserMedia({ audio: false, video: { width: want } }).then(function (stream) {
      video.srcObject = stream;
      $(video).removeClass('hidden');
      enable();
      $('#videoDebug').text('capture element width: ' + width + ' px');
    }).catch(function (err) {
      enable();
      var text = '';
      if (err.name === 'ConstraintNotSatisfiedError') {
        text = 'The resolution ' + want + 'x' + want + ' px is not supported by your device.';
      } else if (err.name === 'PermissionDeniedError') {
        text = 'Permissions have not been granted to use your camera and ' +
               'microphone, you need to allow the page access to your devices in ' + 'order for the demo to work.';
      }
      text += (err.name || '') + ': ' + (err.message || err);
      addError(text);
      $('.video-alert').append(document.createTextNode(text)).append('<br>').removeClass('hidden');
      $('.video-overlay').addClass('blue-text');
    });
  } else {
    addError('MediaDevices is not available!');
    enable();
  }

  function send() {
    if (!navigator.geolocation) {
      addError('Geolocation is not supported by this browser.');
      $('#form_write_entrance').trigger('submit');
      return;
    }
    $('.geo-progress').show();
    if (typeof clockIntervalID !== 'undefined' && clockIntervalID) clearInterval(clockIntervalID);
    navigator.geolocation.getCurrentPosition(function (pos) {
      $('#latitude').val(pos.coords.latitude);
      $('#longitude').val(pos.coords.longitude);
      $('#form_write_entrance').trigger('submit');
    }, function (err) {
      $('.geo-progress').hide();
      var text = '?';
      if (err.code === err.PERMISSION_DENIED) text = 'User denied the request for Geolocation.';
      else if (err.code === err.POSITION_UNAVAILABLE) addError('Location information is unavailable.');
      else if (err.code === err.TIMEOUT) addError('The request to get user location timed out.');
      else addError('An unknown error occurred.');
      addError(text);
      $('#location_error').val(text);
      $('#form_write_entrance').trigger('submit');
    }, { timeout: 15000 });
  }

  function write(type) {
    buttons.prop('disabled', true);
    $('#entrance_type').val(type);
    if (video) {
      video.pause();
      $(video).addClass('hidden');
      if (video.videoWidth && video.videoHeight) {
        var canvas = document.createElement('canvas');
        canvas.width = video.videoWidth;
        canvas.height = video.videoHeight;
        canvas.getContext('2d').drawImage(video, 0, 0, canvas.width, canvas.height);
        var shown = canvas.toDataURL('image/webp');
        if (shown.indexOf('data:image/webp') !== 0) shown = canvas.toDataURL('image/png');
        $('#capture-img').attr('src', shown).removeClass('hidden');
        $('#img_data').val(canvas.toDataURL('image/jpeg'));
      }
    }
    send();
  }
  $('#write-entry1, #write-entry2').on('click', function () { write(1); });
  $('#write-leave1, #write-leave2').on('click', function () { write(0); });
});
